# The opening story, part 2: up on the roof for a practice shot (the tutorial follows).
stretch opening2

panel rooftop time=dusk
  bed cityMapSound
  camera 240 160 1 -> 270 170 1.2
  place | THE ROOF, NEXT EVENING
  actor varnley walk 130 272 to=230,272 during=0,0.35 then=idle s=1.5 item=rifle
  caption | Harlow's second mail: "Wake your hands up first. Bottles on the far ledge."
  say VARNLEY | Let's see if my hands still remember.
end

panel scope time=dusk
  param view | bottles
  param shot | 0.628
  sfx reloadClick +0.6
  sfx rifleShot +1.7
  pause 2.6
end
