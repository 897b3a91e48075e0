# options: --level 1003 --account tester
# languages: ChineseSimplified ChineseTraditional English
# The third tutorial level from its first popup to its result: a full battle
# against the computer opponent, which starts only once the popup is closed; the
# last capture brings the farewell, whose closing wins the level.
check-texts always
wait-window BattleWindow 60
wait-log "引导弹窗 13 显示 第1次" 5
# Nothing acts while the popup is up: no launch, no opponent.
drag-crew 0 half 0.6
wait 2.5
screenshot third_welcome.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "新手引导：镜头操作开放" 1

# Take the two neutral planets beside home with part of its crew, then throw the
# whole home crew at the enemy planet above.
wait 8
camera-zoom 30
drag-crew 0 half 0.6
wait-frames 3
tap-planet 3
expect-aim-target 3
wait 6
drag-crew 0 half 0.6
wait-frames 3
tap-planet 2
expect-aim-target 2
wait 10
expect-log "AI:发射飞船"
drag-crew 0 all 0.6
wait-frames 3
tap-planet 1
expect-aim-target 1
wait 15
expect-planet-owner 1 player
expect-planet-owner 3 player
expect-planet-owner 2 player

# Then the enemy's last planet, from the one just taken.
drag-crew 1 all 0.6
wait-frames 3
tap-planet 4
expect-aim-target 4
wait 15
expect-planet-owner 4 player
# Meanwhile the enemy took the planet above back: the planet on the right takes
# it again with its whole crew (past the "all" mark), which ends the enemy and
# leaves that planet empty. Home kept its last being throughout (a drag takes it
# only past the mark): a half crew lands there as a reinforcement, and the planet
# on the right, taken back by a half crew, is the last capture. Each aim goes
# halfway along the line to its target, clear of the HUD, and the preview
# confirms the target.
drag-crew 3 all 0.6
wait-frames 3
press 8 12
wait-frames 2
expect-aim-target 1
release 8 12
wait 8
expect-planet-owner 1 player
drag-crew 2 half 0.6
wait-frames 3
press -8 -12
wait-frames 2
expect-aim-target 0
release -8 -12
wait 8
expect-planet-owner 0 player
drag-crew 1 half 0.6
wait-frames 3
press 8 12
wait-frames 2
expect-aim-target 3
release 8 12
wait-log "引导弹窗 15 显示 第1次" 30
wait 4
screenshot third_farewell.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-window BattleOverPopup 5
expect-log "是否胜利：true"
screenshot third_result.png
quit
