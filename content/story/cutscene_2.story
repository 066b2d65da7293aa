# Cutscene 2 (contract 13): Calder calls; the victims were witnesses.
stretch cutscene2

panel apartment time=night
  bed cityMapSound
  param mails | 1
  param money | 1
  camera 210 186 1.25 -> 262 178 1.25
  place | TEN CONTRACTS LATER
  actor varnley_home sit 126 262 s=2.4 face=-1 lit
  caption | The money came in. Rifles, shares, bets. Even a night club.
  caption | And every morning, the Courier counted the Ghost's victims.
end

panel newspaper
  param date | MONDAY, MORNING EDITION
  param headline | THE GHOST STRIKES AGAIN
  param sub | Another death near the docks. Inspector Calder: "We are closer than he thinks."
  param photo | police
  param caption | Inspector Ruth Calder at the scene.
  camera 240 170 1.05 -> 240 136 1.3
  pause 4.5
  say VARNLEY | Closer than I think. They always say that.
end

panel apartment time=night fade=in
  param mails | 1
  param phone | 2
  camera 250 180 1.25 -> 280 176 1.25
  actor varnley_home sit 126 262 s=2.4 face=-1 lit
  pause 1.4
end

panel apartment time=night fade=out
  param mails | 1
  param phone | 0
  camera 280 176 1.25 -> 284 180 1.25
  actor varnley_home talk 366 262 s=2.4 item=phone lit
  sfx click
  say VARNLEY | Harlow?
  say CALDER (PHONE) | No. Inspector Ruth Calder, Port Vance police.
end

panel split_call time=night
  bed hightension
  actor calder talk 110 284 s=1.75 item=phone lit
  actor varnley_home talk 372 290 s=1.75 face=-1 item=phone
  camera 240 160 1.08 -> 240 160 1
  say CALDER (PHONE) | I don't know your name yet. I know your number, and I know your work.
  say VARNLEY | You have the wrong number, Inspector.
  say CALDER (PHONE) | More than a dozen dead. Every one of them saw what Meridian ships at night.
  say CALDER (PHONE) | They were witnesses. Someone is paying you to clean up.
  say VARNLEY | Why tell me?
  say CALDER (PHONE) | Because cleaners get cleaned. Think about it.
end

panel apartment time=night
  param mails | 1
  camera 288 180 1.25 -> 240 192 1.25
  actor varnley_home idle 330 262 s=2.4 face=-1 lit
  sfx click +0.3
  caption | He hangs up. The mails are still on the table. Every job. Every name.
end

panel mail_pile
  camera 200 140 1.3 -> 290 180 1.3 ease=linear
  say VARNLEY | A window cleaner. A guard. A diver. A hunter...
  say VARNLEY | All of them worked the night shift near the docks.
end

panel window time=night rain=1
  camera 250 150 1.25 -> 240 160 1.05
  actor varnley_shadow idle 150 340 s=3.8
  say VARNLEY | Harlow sells me the jobs. Somebody buys the silence.
  caption | From tonight, Varnley reads every file before he takes the shot.
end
