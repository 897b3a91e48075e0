# The start menu from launch to the first level: money and versions shown, the
# money text following a gain, the ship buttons hidden with one ship owned, the
# wheel turned right and back, and start saving the choice before the first level
# opens. (Sliding the strip over bought ships is covered by the unit tests.)
# options: --account tester --dev
wait-window StartMenuWindow 60
wait 0.5
expect-text StartMenuWindow Root/TopColumn/Frame/Money/Icon/m_tmpMoney "0"
expect-log "当前资源版本: "
expect-visible StartMenuWindow Root/m_tmpGameVersion true
expect-visible StartMenuWindow Root/m_tmpPackageVersion true
# A fresh profile has nothing new in the handbook yet: no dot is drawn, and none is reported.
expect-visible StartMenuWindow Root/RightColumn/m_btnHandbook/m_redPoint false
# A new player owns one ship: the strip cannot move either way.
expect-visible StartMenuWindow Root/m_btnShipSwitchLeft false
expect-visible StartMenuWindow Root/m_btnShipSwitchRight false
expect-visible StartMenuWindow Root/m_tfPlanet/m_itemRoleSkinItem(1)/m_tmpLock true
expect-visible StartMenuWindow Root/m_tfPlanet/m_itemRoleSkinItem(0)/m_tmpLock false
screenshot home-start.png

# 1100 crystals through the developer window: the money text follows.
key F12
wait-window GMWindow 5
click GMWindow Root/m_btnGM
wait-frames 2
click GMWindow Root/m_goWindow/Content/GetMoney/m_tfInputGetMoney
key 1
key 1
key 0
key 0
key Return
click GMWindow Root/m_goWindow/Content/GetMoney/m_btnGetMoney
wait-frames 2
click GMWindow Root/m_goWindow/Content/m_btnClose
wait-frames 2
key F12
wait-closed GMWindow 2
expect-text StartMenuWindow Root/TopColumn/Frame/Money/Icon/m_tmpMoney "1100"

# Right, then back left to the free first role.
click StartMenuWindow Root/m_btnRight
wait 0.5
screenshot home-wheel-turning.png
wait 0.8
click StartMenuWindow Root/m_btnLeft
wait 1.2
screenshot home-chosen.png

click StartMenuWindow Root/m_btnStart
wait-window BattleWindow 30
expect-window StartMenuWindow closed
expect-log "开始新游戏"
expect-setting Player /isNew false
expect-setting Player /CurLevelID 1001
expect-setting Player /CurRoleSkinIndex 0
expect-setting Player /CurShipSkinIndex 0
wait 1
screenshot home-first-level.png
