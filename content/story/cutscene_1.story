# Cutscene 1 (after contract 2): Harlow's client wants more; Calder connects the victims.
stretch cutscene1

panel apartment time=night
  bed cityMapSound
  camera 200 184 1.25 -> 280 180 1.25
  place | AFTER THE THIRD CONTRACT
  actor varnley_home sit 126 262 s=2.4 face=-1 lit then=idle switch=0.55
  actor varnley_home idle 126 262 s=2.4 lit show=0.55,1
  caption | Harlow never comes in person. Tonight he knocks.
end

panel doorway time=night
  camera 220 178 1.55 -> 300 172 1.12 during=0,0.7
  actor harlow idle 240 272 s=2.6 lit show=0,0.61
  actor harlow walk 240 272 to=258,274 during=0.61,0.68 then=idle s=2.6 lit show=0.61,1
  actor varnley_home walk 560 280 to=372,280 during=0.02,0.2 then=idle s=2.6 face=-1 lit show=0,0.23
  actor varnley_home talk 372 280 s=2.6 face=-1 lit then=idle switch=0.39 show=0.23,0.8
  actor varnley_home talk 372 280 s=2.6 face=-1 lit show=0.8,1
  say HARLOW | Three for three. The client noticed.
  say VARNLEY | Who's the client?
  say HARLOW | The kind who pays double so nobody asks.
  say HARLOW | A long series of jobs. You in?
  say VARNLEY | Put the money on the table.
end

panel police time=night
  bed hightension
  param photos | 3
  camera 330 150 1.3 -> 320 160 1.1
  place | POLICE HEADQUARTERS, THAT NIGHT
  actor calder idle 338 288 s=1.9 then=talk switch=0.2
  say CALDER | A window cleaner. A gate guard. A cliff diver.
  say CALDER | Three accidents, three districts. One old employer.
end

panel board time=night
  param photos | 3
  param strings | 1
  param strings_from | 0.1
  camera 240 160 1 -> 240 158 1.45 ease=in
  caption | All three had once worked for Meridian Holdings.
end
