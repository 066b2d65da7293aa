# Cutscene 3 (contract 17): Varnley follows Nico Brandt to the sawmill; the interrogation follows.
stretch cutscene3

panel docks time=night
  bed hightension
  camera 215 180 1.15 -> 690 180 1.15 ease=linear
  place | THE DOCKS, 1:40 AM
  actor nico walk 240 262 to=800,262 s=1.9
  actor varnley walk 20 270 to=580,270 s=2
  caption | Nico Brandt. Meridian's courier, and Victor Sand's errand boy.
  caption | Every night, the same bag, the same road, the same door.
  say VARNLEY | Where are you taking it tonight, Nico?
end

panel sawmill_out time=night
  camera 240 180 1.15 -> 232 200 1.5
  actor nico walk 90 254 to=222,254 during=0,0.7 s=0.85 show=0,0.72
  caption | The old sawmill on the river. Meridian bought it last spring, and never cut a log.
end

panel sawmill time=night
  camera 280 170 1.1 -> 250 180 1.3
  actor nico idle 250 274 s=1.6 then=flinch switch=0.3
  actor varnley walk 30 280 to=150,280 during=0.25,0.55 then=idle s=1.7 show=0.25,1
  say NICO | Who's there? This is private property.
  say VARNLEY | Private? Your name is all over my mails.
  sfx squeakyWhoosh +0.2
  flash +0.3
  pause 0.8
end

panel sawmill time=night
  param chair | 300
  camera 300 190 1.35 -> 310 180 1.2
  actor nico sit 304 274 s=1.6 lit
  actor varnley idle 420 274 s=1.7 face=-1 then=talk switch=0.4
  say NICO | You won't get a word out of me.
  say NICO | Sand will feed you to the fish.
  say VARNLEY | No need for words. Your heart will do the talking.
  say VARNLEY | Let's start with Harlow.
end
