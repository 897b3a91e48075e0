# options: --level 1002 --account tester
# windows: 540x960 1080x1920 1920x1080
# The second tutorial's lessons point at their subjects in every window shape: the
# welcome leaves the home planet in view, the enemy-counter spotlight sits on the
# enemy panel, the siege and fight spotlights on the contested planet.
wait-window BattleWindow 60
wait-log "引导弹窗 9 显示 第1次" 5
wait 2
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 0
screenshot welcome.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 10 显示 第1次" 5
wait 3
expect-centred-in GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage BattleWindow Root/m_tfEnemyRaceRoot/EnemyStat0
screenshot enemy_counters.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 1
camera-zoom 30
drag-planet 0 8 0 0.6
wait-frames 3
tap-planet 1
wait-log "引导弹窗 12 显示 第1次" 20
wait 3.5
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 1
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 1
screenshot under_attack.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 11 显示 第1次" 20
wait 3.5
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 1
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 1
screenshot fight.png
quit
