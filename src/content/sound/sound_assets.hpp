#pragma once

// The game's sound assets, each synthesised by one function. Every buffer is
// 44100 Hz stereo, named after its asset, peaks at about -1.5 dBFS and comes
// out the same on every call.

#include "platform/audio.hpp"

namespace v2::sounds {

// City ambience, 24 s, loops without a seam: the rumble of traffic streets
// away, cars, a motorbike and a lorry going by, horns, a siren passing and
// people talking across the street.
SoundBuffer cityMapSound();
// Assault-rifle shot, 0.5 s: crack, body, thump, echo.
SoundBuffer ak47();
// Broad band-passed noise sweep, 0.9 s.
SoundBuffer airyWhoosh();
// Noise sweep with a squeaky pitched chirp on top, 0.7 s.
SoundBuffer squeakyWhoosh();
// Tense music loop in D minor, 24 s at 120 bpm (three four-bar phrases).
SoundBuffer hightension();
// Soft button click, 50 ms.
SoundBuffer click();
// The player's assault rifle: a burst of three rounds, 0.65 s.
SoundBuffer assaultBurst();
// Heavy sniper-rifle shot, 0.8 s.
SoundBuffer rifleShot();
// Rifle bolt worked back and forward: two metallic clicks, 0.4 s.
SoundBuffer reloadClick();
// A stone thrown by hand: the swish of the arm, 0.4 s.
SoundBuffer stoneThrow();
// A stone landing on hard ground: knock, clack and a rattle of gravel, 0.45 s.
SoundBuffer stoneLand();
// Crowd of the boxing venue, 6 s, loops without a seam: a murmur with shouts.
SoundBuffer crowd();
// A glove landing, 0.3 s: a low thud and the slap of leather.
SoundBuffer punch();
// The ring's bell struck twice, 1.8 s.
SoundBuffer bell();
// A handgun in a small room, 0.6 s.
SoundBuffer revolverShot();
// The hammer on an empty chamber, 0.25 s.
SoundBuffer dryFire();
// Circular saw running, 2 s, loops without a seam: motor hum, blade whine, air.
SoundBuffer sawBlade();
// The saw biting under load, a heavy fall and the motor winding down, 1.6 s.
SoundBuffer sawCut();

// The echo of a rifle shot coming back from the place it was fired in,
// played with the shot: off buildings (street), rolling through trees
// (forest), thin and far over open water (sea), dense off near walls (hall).
SoundBuffer echoStreet();
SoundBuffer echoForest();
SoundBuffer echoSea();
SoundBuffer echoHall();
// Where a bullet lands: a knock and a whining ricochet off stone, a ping
// off metal, breaking glass, a splash, a bullet passing into the open, and
// the dull slap of a hit on a person.
SoundBuffer ricochetDust();
SoundBuffer ricochetMetal();
SoundBuffer glassBreak();
SoundBuffer waterSplash();
SoundBuffer bulletWhizz();
SoundBuffer bulletHit();

}  // namespace v2::sounds
