# options: --level 1001 --account tester
# languages: ChineseSimplified ChineseTraditional English
# The first tutorial level from its welcome to its result: popups closed in order,
# no touch acts before its lesson, the crew and the launch only after theirs, the
# camera unlocked only by the camera lesson, then every planet taken.
check-texts always
wait-window BattleWindow 60
wait-window GuideWindow 10
wait-log "引导弹窗 1 显示 第1次" 5
# Touches do nothing in the first lesson.
drag-planet 0 8 0 0.6
wait 2.5
# The confirm button shows once the whole text is typed.
expect-visible GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure true
screenshot first_welcome_typed.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 1 关闭" 1
expect-visible GuideWindow Root/m_goDescriptPopup false
drag-planet 0 8 0 0.6
expect-planet-owner 1 none

# Two beings meet: the breeding lesson, under a spotlight.
wait-log "引导弹窗 2 显示 第1次" 60
wait 0.2
screenshot first_breed_spotlight.png
wait 2.5
screenshot first_breed_typed.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 3 显示 第1次" 5
wait 3
screenshot first_marks_spotlight.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure

# Drag a crew out: the lesson and its hint come first.
wait-log "引导弹窗 4 显示 第1次" 5
expect-visible GuideWindow Root/m_goVfxGuideLaunch true
wait 3
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 0.3
screenshot first_launch_hint.png
drag-planet 0 8 0 0.6
wait-frames 3
expect-visible GuideWindow Root/m_goVfxGuideLaunch false

# Aim and launch at the planet above.
wait-log "引导弹窗 5 显示 第1次" 5
wait 3
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 0.2
tap-planet 1
wait-log "引导弹窗 6 显示 第1次" 20
expect-planet-owner 1 player
wait 3
screenshot first_occupied.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure

# The camera lesson unlocks the camera, and only it.
wait-log "引导弹窗 7 显示 第1次" 5
wait 3
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "新手引导：镜头操作开放" 1
expect-visible GuideWindow Root/m_goVfxGuideCamera true
screenshot first_camera_hint.png

# Free play: one ship at a time, with part of a planet's crew (a short drag) so
# that no planet is left empty; the first landing that leaves a planet to take
# tells the win condition.
wait 4
drag-planet 0 3.2 0 0.6
wait-frames 3
tap-planet 4
# A second launch before the landing is not taken.
drag-planet 1 3.2 0 0.6
wait-frames 3
tap-planet 2
# The player holds a press through the landing: the lesson waits for the release
# rather than take the pointer away mid-gesture.
press-planet 1
wait-log "引导弹窗 14 等待玩家操作结束" 30
wait 2
expect-visible GuideWindow Root/m_goDescriptPopup false
# Planet 1 stands at (0, 20): let go where the press began (no crew is taken).
release 0 20
wait-log "引导弹窗 14 显示 第1次" 1
expect-planet-owner 4 player
expect-planet-owner 2 none
wait 2.5
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 3
drag-planet 1 3.2 0 0.6
wait-frames 3
tap-planet 2
# The lesson is read once per level: the next landing says nothing.
wait-log "引导弹窗 14 本关已显示过" 30
expect-planet-owner 2 player
wait 1
drag-planet 1 3.2 0 0.6
wait-frames 3
tap-planet 3
wait-log "引导弹窗 8 显示 第1次" 30
expect-planet-owner 3 player
expect-log "新手引导：镜头操作锁定"
wait 2.5
screenshot first_complete.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-window BattleOverPopup 5
expect-log "是否胜利：true"
screenshot first_result.png
quit
