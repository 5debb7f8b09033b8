#pragma once
// Every timer of the program in one place. The ids travel through the UI port
// (StartTimer / StopTimer) and come back through the main window's TimerExpired, which
// hands each to its owner; the intervals are the ones the owners start them with.
namespace ravovev::timers {

// Opens the project named on the command line after the window has shown (once).
inline constexpr int kStart = 4001;
inline constexpr int kStartMs = 500;
// Saves the project once, five minutes after the first change.
inline constexpr int kSaveReminder = 4002;
inline constexpr int kSaveReminderMs = 300000;
// The zoom buttons' auto-repeat while a button is held.
inline constexpr int kZoomRepeat = 4101;
inline constexpr int kZoomRepeatFirstMs = 500;
inline constexpr int kZoomRepeatNextMs = 25;
// The insert follow-up that places the automatic pull lock (once).
inline constexpr int kInsertFollowUp = 4201;
inline constexpr int kInsertFollowUpMs = 100;
// Writes the changed project to its recovery file (once, a few seconds after the first
// change that is not yet written; the window only). Script drivers leave it out of the
// timers an insertion runs, as they do the save reminder.
inline constexpr int kRecovery = 4301;
inline constexpr int kRecoveryMs = 3000;

}  // namespace ravovev::timers
