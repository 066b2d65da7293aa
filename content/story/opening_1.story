# The opening story, part 1: Varnley, broke in Port Vance, takes Harlow's offer.
stretch opening1

panel title
  bed cityMapSound
  param kicker | A STORY OF PORT VANCE
  param title | VARNLEY 2
  param subtitle | The hired marksman
  pause 2.5
end

panel harbour time=night
  camera 240 160 1 -> 480 160 1 ease=inout
  place | PORT VANCE
  caption | Port Vance. A harbour city that never sleeps, because its money never does.
  caption | Half the cranes on the docks carry one name: Meridian.
end

panel block time=night rain=1
  camera 240 160 1 -> 248 146 2.6 ease=inout
  place | HARBOUR ROW, 2:10 AM
  caption | Three years after his last job, Varnley came back to Port Vance with nothing.
end

panel apartment time=night
  param notice | 1
  param dark | 0.5
  camera 288 180 1.25 -> 236 184 1.25
  place | ROOM 6B
  actor varnley_home sit 126 262 s=2.4 face=-1 lit
  say VARNLEY | Three months behind. The landlord has started writing in red.
end

panel laptop_mail time=night
  param from | H.
  param subject | Work
  param arrive | 0.1
  param body | Varnley. Simple jobs, clean money. My firm has openings for a man with your eye. The first one pays tomorrow. Call me. H.
  camera 240 160 1 -> 270 170 1.25 ease=out
  sfx click +0.5
  caption | At ten past two, the computer chimes. One new mail.
  pause 2.5
  say VARNLEY | "H." Harlow. Of course it's Harlow.
end

panel apartment time=night
  param dark | 0.5
  camera 196 186 1.25 -> 220 178 1.25
  actor varnley_home sit 126 262 s=2.4 face=-1 lit
  caption | Harlow runs Brightwater: window cleaners, guards, valets. And another kind of cleaning.
end

panel apartment time=night
  param phone | 0
  camera 288 176 1.25 -> 272 182 1.25
  actor varnley_home talk 366 262 s=2.4 item=phone lit
  say HARLOW (PHONE) | I've got a client with deep pockets and a short list.
  say VARNLEY | I'm retired, Harlow.
  say HARLOW (PHONE) | You're broke. That's the opposite of retired.
  say HARLOW (PHONE) | First job's tomorrow. A window cleaner on the Meridian Tower.
end

panel rifle_case time=night
  camera 240 165 1.15 -> 240 160 1
  sfx reloadClick +2.4
  sfx reloadClick +4.9
  sfx reloadClick +6.9
  caption | The old rifle, in its case by the desk. Cleaned, oiled, and never quite put away.
end

panel window time=night rain=1
  camera 240 160 1.1 -> 250 150 1.25
  actor varnley_shadow idle 150 340 s=3.8 item=rifle
  say VARNLEY | One job. Maybe two. Then I disappear again.
  pause 0.8
end
