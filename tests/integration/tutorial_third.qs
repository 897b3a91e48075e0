# options: --level 1003 --account tester
# languages: ChineseSimplified ChineseTraditional English
# The third tutorial level from its first popup to its result: a full battle
# against the computer opponent, which starts only once the popup is closed; the
# last capture brings the farewell, whose closing wins the level.
check-texts always
wait-window BattleWindow 60
wait-log "引导弹窗 13 显示 第1次" 5
# Nothing acts while the popup is up: no launch, no opponent.
drag-planet 0 3.2 0 0.6
wait 2.5
screenshot third_welcome.png
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait-log "新手引导：镜头操作开放" 1

# Take the two neutral planets beside home with part of its crew, then throw the
# whole home crew at the enemy planet above.
wait 8
# Crew drags are world distances at the start zoom.
camera-zoom 30
drag-planet 0 3.2 0 0.6
wait-frames 3
tap-planet 3
wait 6
drag-planet 0 3.2 0 0.6
wait-frames 3
tap-planet 2
wait 10
expect-log "AI:发射飞船"
drag-planet 0 8 0 0.6
wait-frames 3
tap-planet 1
wait 15
expect-planet-owner 1 player
expect-planet-owner 3 player
expect-planet-owner 2 player

# Then the enemy's last planet, from the one just taken.
drag-planet 1 8 0 0.6
wait-frames 3
tap-planet 4
wait 15
expect-planet-owner 4 player
# Meanwhile the enemy took the planet above back: the planet on the right takes
# it again with its whole crew, which ends the enemy; then half crews take home
# and the planet on the right back (each landing tells the win condition once
# only our race is left; the last capture wins). Each aim goes halfway along the
# line to its target, clear of the HUD, and the preview confirms the target.
drag-planet 3 8 0 0.6
wait-frames 3
press 8 12
wait-frames 2
expect-aim-target 1
release 8 12
wait 8
expect-planet-owner 1 player
drag-planet 2 3.2 0 0.6
wait-frames 3
press -8 -12
wait-frames 2
expect-aim-target 0
release -8 -12
wait-log "引导弹窗 14 显示 第1次" 30
expect-planet-owner 0 player
wait 2.5
click GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure
wait 2
drag-planet 1 3.2 0 0.6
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
