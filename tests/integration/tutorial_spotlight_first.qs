# options: --level 1001 --account tester
# windows: 540x960 1080x1920 1920x1080
# Every lesson of the first tutorial points at its subject in every window shape:
# each spotlight's centre lies on its planet, the crew-drag hint presses on the
# home planet, and a bubble without spotlight leaves the home planet in view.
wait-window BattleWindow 60
wait-window GuideWindow 10
wait-log "引导弹窗 1 显示 第1次" 5
wait 2.5
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 0
screenshot welcome.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 2 显示 第1次" 60
wait 2.5
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 0
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 0
screenshot breed.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 3 显示 第1次" 5
wait 3
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 0
screenshot marks.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 4 显示 第1次" 5
wait 3
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 0
expect-on-planet GuideWindow Root/m_goVfxGuideLaunch 0
screenshot load_crew.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 0.3
expect-on-planet GuideWindow Root/m_goVfxGuideLaunch 0
screenshot drag_hint.png
drag-planet 0 8 0 0.6
wait-log "引导弹窗 5 显示 第1次" 5
wait 3
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 0
screenshot launch.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 0.2
tap-planet 1
wait-log "引导弹窗 6 显示 第1次" 20
wait 3
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 1
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 1
screenshot occupied.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 7 显示 第1次" 5
wait 3
screenshot camera.png
# The desktop run plays with a mouse: its hint names the wheel, not pinching (the
# browser's runs play by touch and are told of pinching).
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "新手引导：镜头操作开放" 1
expect-text GuideWindow Root/m_goVfxGuideCamera/Label "拖拽移动视角  ·  滚轮缩放星空"
screenshot camera_hint.png
quit
