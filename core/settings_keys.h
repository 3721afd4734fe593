// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the player's stored settings, in the settings file's section (kSettingsSection).
// The stored names are the file's format: users' files hold them, so they never change.

#include <QString>

namespace settings_keys {

inline const QString kSkin = QStringLiteral("Skin"); // a picture's path, or "nil" for none
inline const QString kColour = QStringLiteral("Color");
inline const QString kToolTips = QStringLiteral("ToolTips");
inline const QString kStepSeconds = QStringLiteral("Secunde");
inline const QString kSoundSource = QStringLiteral("SoundSource");
inline const QString kAutoPlay = QStringLiteral("AutoPlay");
inline const QString kShowInfoInTitle = QStringLiteral("ShowInfo");
inline const QString kStayOnTop = QStringLiteral("StayOnTop");
inline const QString kStopCdOnExit = QStringLiteral("StopCD");
// The player's own output volume (sound source 5) as the slider last set it, 0 to 65535; the
// system mixer's sources keep their levels themselves.
inline const QString kOutputVolume = QStringLiteral("OutputVolume");
// 1: tracks mastered with pre-emphasis are de-emphasised, as a CD player plays them; 0: they
// play as the disc holds them.
inline const QString kDeEmphasis = QStringLiteral("DeEmphasis");
// Whether a track that starts while the window is not seen is announced (1, the default) or not.
inline const QString kNotify = QStringLiteral("Notify");

// The stored skin value that means "no picture at all".
inline const QString kNoSkin = QStringLiteral("nil");

} // namespace settings_keys
