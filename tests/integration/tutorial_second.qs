# options: --level 1002 --account tester
# languages: ChineseSimplified ChineseTraditional English
# The second tutorial level from its welcome to its result: the enemy counters,
# the fight and siege lessons once each, the win condition told once when only our
# race is left, and the level won by the last capture. A tap on a planet lands there.
check-texts always
wait-window BattleWindow 60
wait-log "引导弹窗 9 显示 第1次" 5
# No input until the lessons are read.
drag-crew 0 all 0.6
wait 2
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 10 显示 第1次" 5
expect-planet-owner 1 2
wait 3
screenshot second_enemy_counters.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "新手引导：镜头操作开放" 1

# Our whole crew onto the enemy planet above: a contested planet, then a fight,
# each lesson stopping play and locking the camera.
wait 1
camera-zoom 30
drag-crew 0 all 0.6
wait-frames 3
tap-planet 1
expect-aim-target 1
wait-log "引导弹窗 12 显示 第1次" 20
expect-log "新手引导：镜头操作锁定"
wait 3.5
screenshot second_under_attack.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 11 显示 第1次" 20
wait 3.5
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 8
expect-planet-owner 1 player

# Only our race is left: the first landing that leaves a planet to take tells the
# win condition, once; the last capture wins at once.
drag-crew 1 half 0.6
wait-frames 3
tap-planet 4
expect-aim-target 4
wait-log "引导弹窗 14 显示 第1次" 30
expect-planet-owner 4 player
wait 2.5
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 3
drag-crew 1 half 0.6
wait-frames 3
tap-planet 2
expect-aim-target 2
# Told once: later landings say nothing.
wait-log "引导弹窗 14 本关已显示过" 30
wait 1
drag-crew 1 half 0.6
wait-frames 3
tap-planet 3
expect-aim-target 3
wait 6
expect-planet-owner 3 player
# The home planet was emptied by the first launch: take it back.
wait 3
drag-crew 3 half 0.6
wait-frames 3
press-planet 0
wait-frames 2
expect-aim-target 0
release 0 -14
wait-window BattleOverPopup 30
expect-log "是否胜利：true"
screenshot second_result.png
quit
