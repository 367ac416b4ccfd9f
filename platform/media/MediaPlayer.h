// TMediaPlayer: opens a media file on the device its type calls for, plays it without
// waiting for the end, stops it and closes it. MIDI files play on the MIDI sequencer, the
// only device there is. When visible it shows a row of push buttons, one for each media
// command in VisibleButtons; hidden, it takes no room, input or paint and is driven from
// code alone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/classes/Events.h"
#include "platform/controls/CustomControl.h"
#include "platform/media/MediaButtons.h"

class TSequencer;
enum class TSongEnd : uint8_t;

// The media device a file opens on: the MIDI sequencer, the only one there is, either
// named or picked from the file name's extension.
enum TMPDeviceTypes : uint8_t { dtAutoSelect, dtSequencer };

// What the device is doing: nothing open, open and silent, or playing.
enum TMPModes : uint8_t { mpNotReady, mpStopped, mpPlaying };
// How the command that asked for a notice ended.
enum TMPNotifyValues : uint8_t { nvSuccessful, nvSuperseded, nvAborted, nvFailure };

class TMediaPlayer : public TCustomControl {
  TM_CLASS_INFO
 public:
  explicit TMediaPlayer(TComponent* owner);
  ~TMediaPlayer() override;

  // --- The device --------------------------------------------------------------------
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& name) { fileName_ = name; }
  TMPDeviceTypes DeviceType() const { return deviceType_; }
  void SetDeviceType(TMPDeviceTypes type) { deviceType_ = type; }
  // Opens the file once the form is loaded.
  bool AutoOpen() const { return autoOpen_; }
  void SetAutoOpen(bool v) { autoOpen_ = v; }

  // Closes what is open, then reads and checks the whole file and opens the device for
  // it; returns when the device is ready. Throws EMCIDeviceError, saying what went wrong,
  // and stays closed when it cannot.
  void Open();
  // Starts playing from the beginning and returns at once. Throws
  // EMCIDeviceError "No MCI device open" when nothing is open; other failures are not
  // raised (a Notify asked for reports nvFailure).
  void Play();
  // Stops the sound; what is open stays open, and the next Play starts from the beginning.
  void Stop();
  // Closes the device, stopping the sound; does nothing when nothing is open.
  void Close();
  bool IsOpen() const { return open_; }
  TMPModes Mode() const;

  // Applies to the next command only: it raises OnNotify, from the message loop, once the
  // command has ended; NotifyValue then tells how.
  bool Notify() const { return notify_; }
  void SetNotify(bool v) { notify_ = v; }
  TMPNotifyValues NotifyValue() const { return notifyValue_; }
  TNotifyEvent OnNotify;

  // --- The buttons -------------------------------------------------------------------
  TButtonSet EnabledButtons() const { return enabledButtons_; }
  void SetEnabledButtons(TButtonSet set);
  TButtonSet VisibleButtons() const { return visibleButtons_; }
  void SetVisibleButtons(TButtonSet set);
  // Whether a button shows enabled and answers a click: it is in EnabledButtons, the
  // player is enabled, and the device has the command (the sequencer plays and stops).
  bool ButtonWorks(TMPBtnType button) const;
  // Where a visible button lies in the client area; empty for a hidden one.
  TRect ButtonRect(TMPBtnType button) const;
  // What a click on the button does.
  void ButtonClick(TMPBtnType button);

  void Loaded() override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void CMEnabledChanged() override;
  void WMSetFocus() override;
  void WMKillFocus() override;
  bool WantsCharacters() const override { return false; }

 private:
  // The visible button under a point of the client area, or -1.
  int ButtonAt(int x, int y) const;
  void SetPushed(int button);
  void CloseDevice();
  // Posts OnNotify, telling how a command ended.
  void PostNotice(TMPNotifyValues value);
  // Ends the notice that the last Play asked for.
  void EndNotice(TMPNotifyValues value);
  void SongFinished(TSongEnd how);

  std::string fileName_;
  TMPDeviceTypes deviceType_ = dtAutoSelect;
  bool autoOpen_ = false;
  bool notify_ = false;
  TMPNotifyValues notifyValue_ = nvSuccessful;
  bool noticePending_ = false;  // the sounding Play asked for a notice at its end
  bool open_ = false;
  TButtonSet enabledButtons_ = kAllMediaButtons;
  TButtonSet visibleButtons_ = kAllMediaButtons;
  // The button a click or the space bar works; the arrow keys move it between buttons.
  TMPBtnType focusButton_ = btPlay;
  int pushed_ = -1;  // the button the mouse holds down, or -1
  int held_ = -1;    // the button the left press went down on, or -1
  std::unique_ptr<TSequencer> sequencer_;
  // Cleared when the player goes, so that a notice posted before then does nothing.
  std::shared_ptr<TMediaPlayer*> self_;
};
