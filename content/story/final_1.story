# The final sequence, part 1: the files go to Calder; Varnley goes after Sand.
stretch final1

panel envelope time=night
  bed hightension
  param to | INSPECTOR R. CALDER
  param where | PORT VANCE POLICE
  camera 240 165 1.2 -> 240 160 1
  place | THE LAST NIGHT
  caption | Every file, every name, every shipping paper. Copied, and sent.
  pause 1
end

panel police time=night
  param photos | 8
  param strings | 1
  param question | 1
  param envelope | 1
  camera 180 180 1.4 -> 220 170 1.2
  actor calder idle 214 288 s=1.9 face=-1 then=talk switch=0.25
  say CALDER | Manifests. Payments. Harlow's mails. And a map of the tower.
end

panel sand_office time=night
  camera 260 170 1.1 -> 290 160 1.3
  place | MERIDIAN TOWER, TOP FLOOR
  actor sand talk 330 262 s=1.9 item=phone lit
  say SAND | Tomorrow the Ghost goes to the police, with all the evidence.
  say HARLOW (PHONE) | And we go back to shipping. He'll never know.
end

panel rooftop time=night rain=1
  param bottles | 0
  camera 268 170 1.15 -> 250 180 1.3
  actor varnley idle 200 272 s=1.6 item=rifle
  caption | Three stops: the gunmen on the roof, Harlow at the docks, Victor Sand at the top.
  say VARNLEY | No more mails. This time, I wrote the list.
end

panel scope time=night rain=1
  param view | tower
  sfx reloadClick +0.5
  pause 2.6
end
