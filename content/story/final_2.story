# The final sequence, part 2: Calder finds the files; Meridian falls; a train out of town.
stretch final2

panel tower_base time=dusk
  bed cityMapSound
  camera 240 160 1 -> 240 175 1.15
  place | MERIDIAN TOWER, DAWN
  actor cop idle 178 284 s=1.7 face=1
  actor cop2 walk 480 288 to=300,288 during=0,0.5 then=idle s=1.7 face=-1
  caption | The sirens start before the sun comes up.
  say RADIO | All units: shots fired, top floor of the Meridian Tower.
end

panel sand_office time=dusk
  param broken | 1
  param files | 1
  param cartridge | 1
  camera 258 170 1.1 -> 252 180 1.2
  actor cop idle 292 264 s=1.9 face=1 then=talk switch=0.1
  actor calder walk 540 262 to=404,262 during=0,0.4 then=idle s=1.9 face=-1
  say SERGEANT | The chairman's dead, Inspector. Glass everywhere. No sign of the shooter.
  say CALDER | There's a sign.
end

panel sand_office time=dusk
  param broken | 1
  param files | 1
  param cartridge | 1
  camera 190 200 1.8 -> 154 208 3.4 ease=inout
  caption | On the desk: every file she was sent, and one rifle cartridge, standing upright.
  say CALDER | Thank you, Ghost. Now I'll have to find you properly.
end

panel newspaper
  bed none
  param date | WEDNESDAY, LATE EDITION
  param headline | MERIDIAN FALLS
  param sub | Chairman Victor Sand dead. Files reveal years of night shipments. Fixer found at the docks.
  param photo | tower
  param caption | The Meridian Tower, sealed by the police at dawn.
  camera 240 136 1.3 -> 240 170 1.05 ease=out
  caption | Port Vance Courier, the morning after.
  pause 2.5
end

panel train_out time=night
  bed cityMapSound
  camera 240 160 1 -> 560 160 1 ease=linear
  caption | Somewhere past the city limits, a night train runs north.
  pause 1
end

panel train_in time=night
  camera 240 160 1.1 -> 230 170 1.3
  actor varnley sit 214 268 s=2.3 lit
  caption | No name he can use. Not much money. No debts, either.
  say VARNLEY | Somewhere without a Meridian. If there is such a place.
end

panel laptop_mail time=night
  param from | unknown sender
  param subject | Work
  param arrive | 0.12
  param body | Heard you're between employers. I have a list. Simple jobs, clean money.
  camera 240 160 1 -> 280 160 1.3 ease=out
  sfx click +0.4
  caption | One new mail.
  pause 3
  say VARNLEY | Not this time.
end

panel title
  param kicker | THE END
  param title | VARNLEY 2
  param subtitle | Thank you for playing.
  pause 3.5
end
