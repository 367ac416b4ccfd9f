/*
 * Plays MIDI files through a sequencer, behind a row of buttons the control paints and hit-tests
 * itself. Opening checks the file name, loads the song and hands it to the sequencer; playing,
 * stopping and closing then act on that sequencer. Mouse and keyboard both end in the same click
 * routine, which calls the same public commands a program would. A command takes the one-shot
 * notify flag as it starts, and its outcome goes back through the window thread to OnNotify.
 */
#include "platform/media/MediaPlayer.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/audio/MediaFile.h"
#include "platform/audio/Sequencer.h"
#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"
#include "platform/classes/Translation.h"
#include "platform/host/Host.h"
#include "platform/windows/PublishedProperties.h"

namespace {

// How far inside a button the focus frame runs.
constexpr int kFocusInset = 4;

bool EndsWithNoCase(const std::string& text, std::string_view end) {
  // The length test has to come first: for a text shorter than the ending, the start iterator
  // below would lie before the text.
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      // std::tolower is undefined for negative values, which a plain char may hold
                      // for non-ASCII bytes, hence the casts.
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// A file opens on the sequencer when the device type names it or, chosen automatically,
// when its name ends in ".mid" or ".rmi" (a MIDI file in a RIFF wrapper), in any case.
void CheckDevice(TMPDeviceTypes type, const std::string& fileName) {
  if (fileName.empty()) throw EMCIDeviceError(_("No media file to open: the file name is empty"));
  // Naming the sequencer skips the test of the ending, so a file of any name goes on to
  // LoadMidiFile.
  if (type == dtSequencer) return;
  if (!EndsWithNoCase(fileName, ".mid") && !EndsWithNoCase(fileName, ".rmi"))
    throw EMCIDeviceError(FormatText(
        _("Cannot open \"{file}\": only MIDI files (.mid) can be played, and this is not one"),
        {{"file", fileName}}));
}

}  // namespace

const TClassInfo& TMediaPlayer::StaticClass() {
  // Built once, on the first call; later calls return the same object.
  static const TClassInfo info = [] {
    using C = TMediaPlayer;
    TClassBuilder<C> b("TMediaPlayer", &TCustomControl::StaticClass());
    b.Creatable()
        .Boolean("AutoOpen", &C::AutoOpen, &C::SetAutoOpen, false)
        .Enum("DeviceType", &C::DeviceType, &C::SetDeviceType, {"dtAutoSelect", "dtSequencer"},
              std::optional<TMPDeviceTypes>(dtAutoSelect))
        .Boolean("Enabled", &C::Enabled, &C::SetEnabled, true)
        .Set("EnabledButtons", &C::EnabledButtons, &C::SetEnabledButtons, MediaButtonNames(),
             kAllMediaButtons)
        .String("FileName", &C::FileName, &C::SetFileName, "")
        .Boolean("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true);
    PublishShowHint(b);
    b.Integer("TabOrder", &C::TabOrder, &C::SetTabOrder, -1)
        .Boolean("TabStop", &C::TabStop, &C::SetTabStop, true)
        .Boolean("Visible", &C::Visible, &C::SetVisible, true)
        .Set("VisibleButtons", &C::VisibleButtons, &C::SetVisibleButtons, MediaButtonNames(),
             kAllMediaButtons)
        .Event("OnEnter", &C::OnEnter)
        .Event("OnExit", &C::OnExit)
        .Event("OnNotify", &C::OnNotify);
    return b.Build();
  }();
  return info;
}

const TClassRegistrar kMediaPlayerClass(&TMediaPlayer::StaticClass);

// Posted notices share self_ rather than holding the bare pointer. The destructor nulls what it
// points to, so a notice that runs later finds no player and does nothing.
TMediaPlayer::TMediaPlayer(TComponent* owner)
    : TCustomControl(owner), self_(std::make_shared<TMediaPlayer*>(this)) {
  // Quick presses each work a button; the player draws every pixel itself.
  SetControlStyle(csCaptureMouse | csOpaque);
  SetTabStop(true);
  // Nine buttons of 28 pixels that share their edges.
  SetBounds(0, 0, 253, 30);
}

// The sequencer goes with the player and closes what is open, silencing it.
TMediaPlayer::~TMediaPlayer() {
  *self_ = nullptr;
}

// --- Commands ----------------------------------------------------------------------

void TMediaPlayer::Open() {
  // The flag serves one command, so it is taken and cleared before anything can throw; a failed
  // Open uses it up too.
  const bool notify = notify_;
  notify_ = false;
  // CloseDevice rather than Close, so that the implied close posts no success notice of its own.
  // The old song goes before the new file is checked: after a failed Open the player is closed.
  CloseDevice();
  try {
    CheckDevice(deviceType_, fileName_);
    TMidiSong song = LoadMidiFile(fileName_);
    // Made for the first song that loads and kept from then on. Since open_ is set only further
    // down, open_ being true implies that sequencer_ exists, which the other commands rely on.
    if (!sequencer_) {
      sequencer_ = std::make_unique<TSequencer>();
      sequencer_->OnFinished = [this](TSongEnd how) { SongFinished(how); };
    }
    sequencer_->Open(std::move(song));
  } catch (const std::exception& error) {
    const std::string text = error.what();
    // Whatever failed above, callers see one exception type, and never an empty message.
    throw EMCIDeviceError(text.empty() ? _("Unknown error code") : text);
  }
  open_ = true;
  Invalidate();
  if (notify) PostNotice(nvSuccessful);
}

void TMediaPlayer::Play() {
  const bool notify = notify_;
  notify_ = false;
  if (!open_) throw EMCIDeviceError(_("No MCI device open"));
  // The earlier play's notice must end here, before noticePending_ is reused for the new one.
  if (noticePending_) EndNotice(nvSuperseded);
  try {
    sequencer_->Play();
  } catch (const std::exception&) {
    // A failed play is not raised; only a notice asked for tells of it.
    if (notify) PostNotice(nvFailure);
    return;
  }
  // Success is not posted yet: the notice waits until the song finishes, is stopped or closed, or
  // another Play supersedes it.
  noticePending_ = notify;
}

void TMediaPlayer::Stop() {
  const bool notify = notify_;
  notify_ = false;
  if (!open_) return;
  sequencer_->Stop();
  // The interrupted play's notice is posted ahead of the one for Stop itself.
  if (noticePending_) EndNotice(nvAborted);
  if (notify) PostNotice(nvSuccessful);
}

void TMediaPlayer::Close() {
  if (!open_) return;
  const bool notify = notify_;
  notify_ = false;
  CloseDevice();
  if (notify) PostNotice(nvSuccessful);
}

// Shared by Open and Close. It settles a waiting play notice but leaves notify_ to the caller.
void TMediaPlayer::CloseDevice() {
  if (!open_) return;
  sequencer_->Close();
  open_ = false;
  if (noticePending_) EndNotice(nvAborted);
  Invalidate();
}

TMPModes TMediaPlayer::Mode() const {
  if (!open_) return mpNotReady;
  return sequencer_->Playing() ? mpPlaying : mpStopped;
}

void TMediaPlayer::SongFinished(TSongEnd how) {
  if (noticePending_) EndNotice(how == TSongEnd::Played ? nvSuccessful : nvFailure);
}

void TMediaPlayer::EndNotice(TMPNotifyValues value) {
  noticePending_ = false;
  PostNotice(value);
}

// Notices arrive from the message loop, as the commands' completion messages would.
void TMediaPlayer::PostNotice(TMPNotifyValues value) {
  // The value travels with the call and is stored just before the handler runs, so with several
  // notices queued each handler call sees its own value.
  Host().PostToWindowThread([self = self_, value] {
    TMediaPlayer* player = *self;
    if (!player) return;
    player->notifyValue_ = value;
    if (player->OnNotify) player->OnNotify(player);
  });
}

void TMediaPlayer::Loaded() {
  TCustomControl::Loaded();
  // Opening waits until here because a layout sets properties in the order written, and FileName
  // may come after AutoOpen.
  if (autoOpen_) Open();
}

// --- Buttons -----------------------------------------------------------------------

void TMediaPlayer::SetEnabledButtons(TButtonSet set) {
  set &= kAllMediaButtons;
  if (set == enabledButtons_) return;
  enabledButtons_ = set;
  Invalidate();
}

void TMediaPlayer::SetVisibleButtons(TButtonSet set) {
  set &= kAllMediaButtons;
  if (set == visibleButtons_) return;
  visibleButtons_ = set;
  // A hidden button cannot keep the focus, so it moves to the lowest visible ordinal: hiding
  // btPlay while it has the focus gives it to btPause if that is shown. With no button visible,
  // focusButton_ stays as it was.
  if (!InButtonSet(visibleButtons_, focusButton_))
    for (int b = 0; b < kMediaButtonCount; ++b)
      if (InButtonSet(visibleButtons_, static_cast<TMPBtnType>(b))) {
        focusButton_ = static_cast<TMPBtnType>(b);
        break;
      }
  Invalidate();
}

// Only play and stop have a command behind them; the rest are drawn etched even when
// EnabledButtons holds them. Painting and clicking both ask here, so they agree.
bool TMediaPlayer::ButtonWorks(TMPBtnType button) const {
  return Enabled() && InButtonSet(enabledButtons_, button) &&
         (button == btPlay || button == btStop);
}

TRect TMediaPlayer::ButtonRect(TMPBtnType button) const {
  if (!InButtonSet(visibleButtons_, button)) return {};
  int count = 0, index = 0;
  for (int b = 0; b < kMediaButtonCount; ++b) {
    if (!InButtonSet(visibleButtons_, static_cast<TMPBtnType>(b))) continue;
    if (b == button) index = count;
    ++count;
  }
  // Neighbours share their one-pixel edge.
  const int width = std::max(0, (ClientWidth() - 1) / count);
  // With all nine visible and a client width of 253, width is (253 - 1) / 9 = 28: btStop, index 2,
  // spans 56 to 85 and btNext starts at 84. The early return for a hidden button keeps count at 1
  // or more for the division.
  return {index * width, 0, index * width + width + 1, ClientHeight()};
}

int TMediaPlayer::ButtonAt(int x, int y) const {
  // On a shared edge the lower ordinal wins. Pixels left over by the division, to the right of the
  // last button, belong to none.
  for (int b = 0; b < kMediaButtonCount; ++b)
    if (ButtonRect(static_cast<TMPBtnType>(b)).Contains({x, y})) return b;
  return -1;
}

void TMediaPlayer::ButtonClick(TMPBtnType button) {
  // Tested here as well because the space key arrives unchecked, and a button may have stopped
  // working between press and release.
  if (!ButtonWorks(button)) return;
  focusButton_ = button;
  if (button == btPlay) Play();
  if (button == btStop) Stop();
  Invalidate();
}

void TMediaPlayer::SetPushed(int button) {
  if (button == pushed_) return;
  pushed_ = button;
  Invalidate();
}

void TMediaPlayer::Paint() {
  TCanvas& c = *Canvas();
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clBtnFace);
  c.FillRect(ClientRect());
  for (int b = 0; b < kMediaButtonCount; ++b) {
    const auto button = static_cast<TMPBtnType>(b);
    if (!InButtonSet(visibleButtons_, button)) continue;
    const TRect r = ButtonRect(button);
    DrawMediaButton(c, r, button, ButtonWorks(button), pushed_ == b);
    if (Focused() && button == focusButton_)
      c.DrawFocusRect({r.Left + kFocusInset, r.Top + kFocusInset, r.Right - kFocusInset,
                       r.Bottom - kFocusInset});
  }
}

void TMediaPlayer::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  if (CanFocus() && !Focused()) SetFocus();
  const int b = ButtonAt(x, y);
  // held_ remembers the button the press began on until release, while pushed_ is only what is
  // drawn sunken; -1 means none in both.
  held_ = b >= 0 && ButtonWorks(static_cast<TMPBtnType>(b)) ? b : -1;
  SetPushed(held_);
}

void TMediaPlayer::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  // Dragging off the held button raises it, and coming back sinks it again; other buttons never
  // react.
  if (held_ >= 0) SetPushed(ButtonAt(x, y) == held_ ? held_ : -1);
}

void TMediaPlayer::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseUp(button, shift, x, y);
  if (button != mbLeft || held_ < 0) return;
  const int released = held_;
  // Cleared before the click, since Play can throw and must not leave a button held.
  held_ = -1;
  SetPushed(-1);
  if (ButtonAt(x, y) == released) ButtonClick(static_cast<TMPBtnType>(released));
}

void TMediaPlayer::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  if (key == vkSpace) {
    ButtonClick(focusButton_);
    return;
  }
  if (key != vkLeft && key != vkRight) return;
  // The arrows move to the next visible button that way, stopping at the ends.
  const int step = key == vkRight ? 1 : -1;
  // With only btPlay and btStop visible, Right from btPlay passes over ordinal 1 and lands on 2.
  // At either end the loop runs out and the focus stays.
  for (int b = focusButton_ + step; b >= 0 && b < kMediaButtonCount; b += step)
    if (InButtonSet(visibleButtons_, static_cast<TMPBtnType>(b))) {
      focusButton_ = static_cast<TMPBtnType>(b);
      Invalidate();
      return;
    }
}

void TMediaPlayer::CMEnabledChanged() {
  TCustomControl::CMEnabledChanged();
  // Enabled decides whether buttons are drawn working or etched.
  Invalidate();
}

void TMediaPlayer::WMSetFocus() {
  TCustomControl::WMSetFocus();
  Invalidate();
}

void TMediaPlayer::WMKillFocus() {
  TCustomControl::WMKillFocus();
  Invalidate();
}
