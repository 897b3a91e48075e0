# options: --account buzz
# Vibration switched off in the settings popup (kept for the next start).
wait-window StartMenuWindow 90
wait 0.5
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
wait 0.5
expect-text GameSettingPopup Root/Popup/VibrationOption/m_btnVibration/Text "开"
click GameSettingPopup Root/Popup/VibrationOption/m_btnVibration
wait-frames 2
expect-text GameSettingPopup Root/Popup/VibrationOption/m_btnVibration/Text "关"
expect-setting Setting.Vibration "" false
click GameSettingPopup Root/Popup/m_btnClose
wait-closed GameSettingPopup 3
quit
