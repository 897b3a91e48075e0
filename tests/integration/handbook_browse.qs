# The handbook from the start menu: all five pages in turn, a skin bought with
# exactly its price (buy button gone, equipped mark shown, the lock stored), a
# dearer one refused with the advertisement offer, locked races and planets behind
# placeholders described as "???", and the free enemy entries shown in full.
# options: --account tester --dev
wait-window StartMenuWindow 60
wait 0.5

# 600 crystals through the developer window: the price of the second skin.
key F12
wait-window GMWindow 5
click GMWindow Root/m_btnGM
wait-frames 2
click GMWindow Root/m_goWindow/Content/GetMoney/m_tfInputGetMoney
key 6
key 0
key 0
key Return
click GMWindow Root/m_goWindow/Content/GetMoney/m_btnGetMoney
wait-frames 2
expect-setting Player /Money 600
click GMWindow Root/m_goWindow/Content/m_btnClose
wait-frames 2
key F12
wait-closed GMWindow 2

click StartMenuWindow Root/RightColumn/m_btnHandbook
wait-window HandBookWindow 5
wait 0.5

# Skins: the free one is owned, the others are priced; nothing selected yet.
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(0)/m_btnEquipped" true
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(0)/m_btnBuy" false
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)/m_btnBuy" true
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)/m_btnLock" false
expect-text HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)/m_btnBuy/m_tmpCost" "600"
expect-text HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(4)/m_btnBuy/m_tmpCost" "1600"
screenshot handbook-skins.png

# A locked skin is described in full.
click HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)"
wait-frames 2
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)/m_goSelectedFrame" true
expect-text HandBookWindow "Root/Window/Scroll View/Viewport/m_tmpDescript" "银色流线型战甲，轻盈又帅气。"
screenshot handbook-skin-selected.png

# Bought with exactly its price.
click HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)/m_btnBuy"
wait-frames 3
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)/m_btnBuy" false
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)/m_btnEquipped" true
expect-setting Player /Money 0
expect-setting HandBookData_Lock_2 "" false
wait 0.3
screenshot handbook-skin-bought.png

# The next costs 900 of the 0 left: refused, the offer opens, it stays locked.
click HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(2)/m_btnBuy"
wait-window TVADWindow 5
expect-setting Player /Money 0
click TVADWindow Root/Mask/m_btnAnyClose
wait-closed TVADWindow 2
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(2)/m_btnBuy" true

# Ships: a new tab does not keep the skin's description.
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(2)"
wait 0.3
expect-text HandBookWindow "Root/Window/Scroll View/Viewport/m_tmpDescript" "点击图鉴查看介绍"
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)" false
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(2)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(0)/m_btnEquipped" true
expect-text HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(2)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)/m_btnBuy/m_tmpCost" "500"
screenshot handbook-ships.png

# Races: all still locked on a fresh profile.
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(3)"
wait 0.3
click HandBookWindow "Root/Window/m_tfChildPageRoot/ShowChildPage(3)/m_itemShowGridView/Viewport/Content/m_itemShowTerm(0)"
wait-frames 2
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/ShowChildPage(3)/m_itemShowGridView/Viewport/Content/m_itemShowTerm(0)/m_goSelectBG" true
expect-text HandBookWindow "Root/Window/Scroll View/Viewport/m_tmpDescript" "???"
screenshot handbook-races.png

# Planets.
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(4)"
wait 0.3
click HandBookWindow "Root/Window/m_tfChildPageRoot/ShowChildPage(4)/m_itemShowGridView/Viewport/Content/m_itemShowTerm(11)"
wait-frames 2
expect-text HandBookWindow "Root/Window/Scroll View/Viewport/m_tmpDescript" "???"
screenshot handbook-planets.png

# Enemies are free: shown and described in full.
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(5)"
wait 0.3
click HandBookWindow "Root/Window/m_tfChildPageRoot/ShowChildPage(5)/m_itemShowGridView/Viewport/Content/m_itemShowTerm(5)"
wait-frames 2
expect-text HandBookWindow "Root/Window/Scroll View/Viewport/m_tmpDescript" "水滴：优雅而致命。三体舰队总是瞄准离它们最近的星球。"
screenshot handbook-enemies.png

# Back to skins: the purchase is still shown, and so is the skin chosen there.
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(1)"
wait 0.3
expect-text HandBookWindow "Root/Window/Scroll View/Viewport/m_tmpDescript" "银色流线型战甲，轻盈又帅气。"
expect-visible HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)/m_btnEquipped" true

click HandBookWindow Root/Window/m_btnClose
wait-closed HandBookWindow 2
expect-window StartMenuWindow open
