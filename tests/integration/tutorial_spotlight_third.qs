# options: --level 1003 --account tester
# windows: 540x960 1080x1920 1920x1080
# The third tutorial's welcome leaves the home planet in view in every window shape.
wait-window BattleWindow 60
wait-log "引导弹窗 13 显示 第1次" 5
wait 2.5
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 0
screenshot welcome.png
quit
