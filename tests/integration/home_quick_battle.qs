# options: --account tester
# languages: ChineseSimplified English
# Quick battles from the start menu: the size and enemy count cycle and are saved,
# a quick battle opens on a generated map with its seed in the title bar, and the
# map of the day opens on the seed of the date.
wait-window StartMenuWindow 60
wait 0.5
expect-text StartMenuWindow Root/m_btnQuickSize/m_tmpQuickSize "地图：中"
expect-text StartMenuWindow Root/m_btnQuickEnemies/m_tmpQuickEnemies "敌人：2"
click StartMenuWindow Root/m_btnQuickSize
click StartMenuWindow Root/m_btnQuickEnemies
wait-frames 2
expect-text StartMenuWindow Root/m_btnQuickSize/m_tmpQuickSize "地图：大"
expect-text StartMenuWindow Root/m_btnQuickEnemies/m_tmpQuickEnemies "敌人：3"
expect-setting Setting.QuickSize "" 2
expect-setting Setting.QuickEnemies "" 3
expect-texts-fit
click StartMenuWindow Root/m_btnQuick
wait-window BattleWindow 30
wait 2
expect-text BattleWindow Root/Top/m_tmpLevelInfo "快速战斗"
expect-log "快速战斗 seed="
expect-planet-owner 0 player
expect-texts-fit
screenshot quick-large.png
# Home, then the map of the day: a medium map with two enemies on the date's seed.
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-window StartMenuWindow 30
wait-closed LoadingWindow 10
wait 1
click StartMenuWindow Root/m_btnDaily
wait-window BattleWindow 30
wait 2
expect-text BattleWindow Root/Top/m_tmpLevelInfo "快速战斗"
expect-log "快速战斗 seed=20"
screenshot daily.png
