# options: --account tester
# The settings popup: it opens over the menu at full volume, the music slider's
# middle sets 50 percent, a drag off the sound slider's left end sets 0, the values are
# kept in the settings store, and closing writes them and closes the popup. The
# next launch on the same data folder reads them back (home_settings_restart.qs
# holds that half).
wait-window StartMenuWindow 60
wait 0.5
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
wait 0.3
expect-text GameSettingPopup Root/Popup/Content/MusicOption/m_tmpMusicValue "100%"
expect-text GameSettingPopup Root/Popup/Content/SFXOption/m_tmpSFXValue "100%"
screenshot home-settings-open.png

click GameSettingPopup Root/Popup/Content/MusicOption/m_sliderMusic
wait-frames 2
expect-text GameSettingPopup Root/Popup/Content/MusicOption/m_tmpMusicValue "50%"
expect-setting Setting.MusicVolume "" 0.5
# The sound slider spans x -3..3 world units at y -1.5: drag off its left end.
drag -2.9 -1.5 -3.6 -1.5 0.2
wait-frames 2
expect-text GameSettingPopup Root/Popup/Content/SFXOption/m_tmpSFXValue "0%"
expect-setting Setting.SoundVolume "" 0
# Vibration (launches, a planet lost) is on until switched off; each tap switches it.
expect-text GameSettingPopup Root/Popup/VibrationOption/m_btnVibration/Text "开"
click GameSettingPopup Root/Popup/VibrationOption/m_btnVibration
wait-frames 2
expect-text GameSettingPopup Root/Popup/VibrationOption/m_btnVibration/Text "关"
expect-setting Setting.Vibration "" false
expect-inside GameSettingPopup Root/Popup/m_btnClose Root/Popup
screenshot home-settings-changed.png

click GameSettingPopup Root/Popup/m_btnClose
wait-closed GameSettingPopup 2
expect-window StartMenuWindow open
# Reopened, it shows what the audio now plays at.
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
expect-text GameSettingPopup Root/Popup/Content/MusicOption/m_tmpMusicValue "50%"
expect-text GameSettingPopup Root/Popup/Content/SFXOption/m_tmpSFXValue "0%"
expect-text GameSettingPopup Root/Popup/VibrationOption/m_btnVibration/Text "关"
