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
  camera 240 175 1.25 -> 255 165 1.1
  actor harlow idle 240 272 s=2.6 lit
  actor varnley_home idle 404 346 s=3.3 face=-1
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
