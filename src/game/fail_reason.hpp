#pragma once

namespace v2 {

// What failed the attempt at a contract, as the fail screen tells it.
enum class FailReason {
  None,           // nothing said why (only a bare `mfail`)
  Missed,         // the shot hit nobody
  Bystander,      // the shot hit someone who was not the contract
  TargetEscaped,  // the target got away before the shot
  PlayerShot,     // the gunmen shot the player
  PrisonerDied,   // the prisoner went through the blade before he talked
  TooSoon,        // the target went down before the contract allowed it
  Alarm,          // a loud shot warned the others
  CalledOff,      // the player restarted the contract from the menu
};

}  // namespace v2
