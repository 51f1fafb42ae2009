#pragma once
// Fast Strell: after a letter or digit, completes the file, folder or web shortcut name being
// typed, leaving the completion selected so that typing on replaces it.

namespace launcher {

class Services;
class CommandBox;

// Whether a key press schedules the prediction: letters and main-keyboard digits.
bool SchedulesPrediction(int keyCode);

// The prediction step, on the command box's text as it stands.
void RunPrediction(Services& services, CommandBox& box);

}  // namespace launcher
