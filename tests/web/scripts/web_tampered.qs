# options: --account tester
# A newer content version whose file does not match its manifest: the launcher's
# message box names the file, and its cancel button plays the previous content.
wait-log "Failed to download file : " 90
wait-window UILoadTip 5
expect-log "Launcher message: Failed to download file : UITipsWidget"
click UILoadTip Root/BgImage/Group/m_btnIgnore
wait-log "Playing the previous content 0.1.0" 5
wait-window StartMenuWindow 60
quit
