# options: --account tester
# Turning the wheel both ways, wrapping at its ends, and starting on a locked role:
# only the tip shows; the menu stays and no level loads. Taps while the wheel turns
# do nothing.
wait-window StartMenuWindow 60
wait 0.5
# Left from the first role wraps to the last, which is locked.
click StartMenuWindow Root/m_btnLeft
wait-frames 3
# Still turning: a second turn and a start are both ignored.
click StartMenuWindow Root/m_btnLeft
click StartMenuWindow Root/m_btnStart
wait 1.2
expect-window StartMenuWindow open
click StartMenuWindow Root/m_btnStart
wait 1.5
expect-window StartMenuWindow open
expect-window BattleWindow closed
expect-visible StartMenuWindow Root/m_tfPlanet/m_itemRoleSkinItem(4)/m_tmpLock true
screenshot home-locked-role.png
# Right from the last wraps to the first, which is free: start now opens the level.
click StartMenuWindow Root/m_btnRight
wait 1.2
click StartMenuWindow Root/m_btnStart
wait-window BattleWindow 30
expect-setting Player /CurRoleSkinIndex 0
