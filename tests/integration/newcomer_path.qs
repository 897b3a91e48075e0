# options: --dev
# languages: ChineseSimplified ChineseTraditional English
# A newcomer's first path: signing in, the three tutorials (the first played through,
# the others to their lessons; each lesson's spotlight on its subject, told once), the first
# ordinary levels 1004 and 1012 (the menu and the top bar's pause hold the battle,
# a ship in flight too, until they end), the science tree, the handbook, the settings, and
# quitting from the start menu; every shown text translated and inside its box.
check-texts always
wait-window StoreLoginWindow 60
click StoreLoginWindow Root/m_btnLogin
wait-window LocalLoginWindow 5
click LocalLoginWindow Root/Panel/m_inputName
wait-frames 2
expect-visible LocalLoginWindow Root/Panel/m_inputName/Caret true
click LocalLoginWindow Root/Panel/m_btnConfirm
wait-window StartMenuWindow 60
wait 0.5
click StartMenuWindow Root/m_btnStart

# The first tutorial.
wait-window BattleWindow 60
wait-window GuideWindow 10
wait-log "引导弹窗 1 显示 第1次" 5
# Touches do nothing in the first lesson.
drag-planet 0 8 0 0.6
wait 2.5
# The confirm button shows once the whole text is typed.
expect-visible GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure true
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 0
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
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 0
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 0
screenshot first_breed_typed.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 3 显示 第1次" 5
wait 3
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 0
screenshot first_marks_spotlight.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure

# Drag a crew out: the lesson and its hint come first.
wait-log "引导弹窗 4 显示 第1次" 5
expect-visible GuideWindow Root/m_goVfxGuideLaunch true
wait 3
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 0.3
expect-on-planet GuideWindow Root/m_goVfxGuideLaunch 0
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
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 1
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 1
screenshot first_occupied.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure

# The camera lesson unlocks the camera, and only it.
wait-log "引导弹窗 7 显示 第1次" 5
wait 3
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "新手引导：镜头操作开放" 1
expect-visible GuideWindow Root/m_goVfxGuideCamera true
# A mouse player is told of the wheel, not of pinching.
expect-text GuideWindow Root/m_goVfxGuideCamera/Label "拖拽移动视角  ·  滚轮缩放星空"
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
wait-log "引导弹窗 14 显示 第1次" 30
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
click BattleOverPopup Root/m_btnGoNext
wait-closed BattleOverPopup 5

# The second tutorial.
wait-log "引导弹窗 9 显示 第1次" 60
wait-log "引导弹窗 9 显示 第1次" 5
# No input until the lessons are read.
drag-planet 0 8 0 0.6
wait 2
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 10 显示 第1次" 5
expect-planet-owner 1 2
wait 3
expect-centred-in GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage BattleWindow Root/m_tfEnemyRaceRoot/EnemyStat0
screenshot second_enemy_counters.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "新手引导：镜头操作开放" 1

# Our whole crew onto the enemy planet above: a contested planet, then a fight,
# each lesson stopping play and locking the camera.
wait 1
# Crew drags are world distances at the start zoom.
camera-zoom 30
drag-planet 0 8 0 0.6
wait-frames 3
tap-planet 1
wait-log "引导弹窗 12 显示 第1次" 20
expect-log "新手引导：镜头操作锁定"
wait 3.5
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 1
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 1
screenshot second_under_attack.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "引导弹窗 11 显示 第1次" 20
wait 3.5
expect-on-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectMaskImage 1
screenshot second_fight.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 1
# Playing it to the end is tutorial_second.qs: home through the menu.
key Escape
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-window StartMenuWindow 30
wait-closed LoadingWindow 10
wait 0.5

# The third tutorial: its welcome leaves the home planet in view.
key F12
wait-window GMWindow 5
click GMWindow Root/m_btnGM
wait-frames 2
click GMWindow Root/m_goWindow/Content/SetLevel/m_tfInputSetLevel
key 1
key 0
key 0
key 3
key Return
click GMWindow Root/m_goWindow/Content/SetLevel/m_btnSetLevel
wait-frames 2
click GMWindow Root/m_goWindow/Content/m_btnClose
wait-frames 2
key F12
wait-closed GMWindow 2
wait-log "引导弹窗 13 显示 第1次" 60
wait 2.5
expect-off-planet GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup 0
screenshot third_welcome.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 1
key Escape
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-window StartMenuWindow 30
wait-closed LoadingWindow 10
wait 0.5

# Level 1004, the first ordinary level: the menu holds everything until it closes.
key F12
wait-window GMWindow 5
click GMWindow Root/m_btnGM
wait-frames 2
click GMWindow Root/m_goWindow/Content/SetLevel/m_tfInputSetLevel
key 1
key 0
key 0
key 4
key Return
click GMWindow Root/m_goWindow/Content/SetLevel/m_btnSetLevel
wait-frames 2
click GMWindow Root/m_goWindow/Content/m_btnClose
wait-frames 2
key F12
wait-closed GMWindow 2
wait-window BattleWindow 60
wait 5
# The crew drag reaches from one being to all over a finger's range.
expect-crew-range 0
# A ship in flight when the menu opens: it holds the ship, the beings and the births.
# A tap on a planet aims the ship so that it lands there.
drag-crew 0 half 0.6
wait-frames 3
tap-planet 2
expect-aim-target 2
wait 0.8
key Escape
wait-window BattleOptionPopup 5
wait-frames 2
expect-visible BattleWindow Root/m_goPaused false
expect-battle-still 6
screenshot level1004_menu.png
click BattleOptionPopup Root/Popup/m_btnClose
wait-closed BattleOptionPopup 5
expect-battle-moves 1
key Escape
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-window StartMenuWindow 30
wait-closed LoadingWindow 10
wait 0.5

# Level 1012 through the developer window.
key F12
wait-window GMWindow 5
click GMWindow Root/m_btnGM
wait-frames 2
click GMWindow Root/m_goWindow/Content/SetLevel/m_tfInputSetLevel
key 1
key 0
key 1
key 2
key Return
click GMWindow Root/m_goWindow/Content/SetLevel/m_btnSetLevel
wait-frames 2
click GMWindow Root/m_goWindow/Content/m_btnClose
wait-frames 2
key F12
wait-closed GMWindow 2
wait-window BattleWindow 60
wait 5
click BattleWindow Root/Top/m_btnPause
wait-frames 2
expect-visible BattleWindow Root/m_goPaused true
expect-battle-still 4
screenshot level1012_paused.png
click BattleWindow Root/Top/m_btnResume
wait-frames 2
expect-battle-moves 1
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-window StartMenuWindow 30
wait-closed LoadingWindow 10
wait 0.5

# Science, handbook and settings, each closed by Esc.
click StartMenuWindow Root/RightColumn/m_btnScience
wait-window ScienceWindow 5
wait 0.5
screenshot science.png
# A science that needs an earlier one, the first one bought with the tutorial's
# reward, then one too dear: the refusal and the offer, all in their boxes.
click ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 1)"
wait-frames 2
expect-visible ScienceWindow Root/Window/m_btnLock true
click ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 0)"
wait-frames 2
click ScienceWindow Root/Window/m_btnBuy
wait 1.5
click ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 1)"
wait-frames 2
click ScienceWindow Root/Window/m_btnBuy
wait-window TVADWindow 5
wait 0.3
screenshot science_refused.png
key Escape
wait-closed TVADWindow 5
key Escape
wait-closed ScienceWindow 5
click StartMenuWindow Root/RightColumn/m_btnHandbook
wait-window HandBookWindow 5
wait 0.5
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(3)"
wait 0.3
click HandBookWindow "Root/Window/m_tfChildPageRoot/ShowChildPage(3)/m_itemShowGridView/Viewport/Content/m_itemShowTerm(0)"
wait-frames 2
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(4)"
wait 0.3
expect-text HandBookWindow "Root/Window/Scroll View/Viewport/m_tmpDescript" "点击图鉴查看介绍"
screenshot handbook.png
key Escape
wait-closed HandBookWindow 5
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
wait 0.5
screenshot settings.png
key Escape
wait-closed GameSettingPopup 5

# Quitting: Esc asks, the quit button ends the game.
key Escape
wait-window QuitPopup 5
wait 0.3
click QuitPopup Root/Popup/m_btnQuit
wait-quit 5
