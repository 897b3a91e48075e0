# The science window from the start menu: nothing selected at first, a node whose
# prerequisite is missing shows the lock button, the first node is bought (the
# crystals go, the profile keeps it, its line fills), and a node too dear is refused
# and opens the advertisement offer.
# options: --account tester --dev
wait-window StartMenuWindow 60
wait 0.5

# 150 crystals through the developer window.
key F12
wait-window GMWindow 5
click GMWindow Root/m_btnGM
wait-frames 2
click GMWindow Root/m_goWindow/Content/GetMoney/m_tfInputGetMoney
key 1
key 5
key 0
key Return
click GMWindow Root/m_goWindow/Content/GetMoney/m_btnGetMoney
wait-frames 2
expect-setting Player /Money 150
click GMWindow Root/m_goWindow/Content/m_btnClose
wait-frames 2
key F12
wait-closed GMWindow 2

click StartMenuWindow Root/RightColumn/m_btnScience
wait-window ScienceWindow 5
wait 0.5
expect-visible ScienceWindow Root/Window/m_btnBuy false
expect-visible ScienceWindow Root/Window/m_btnLock false
expect-visible ScienceWindow Root/Window/m_btnUnLock false
expect-text ScienceWindow Root/Window/m_tmpDescript ""
screenshot science-open.png

# The second row needs the first: only the lock button.
click ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 1)"
wait-frames 2
expect-visible ScienceWindow Root/Window/m_btnLock true
expect-visible ScienceWindow Root/Window/m_btnBuy false
expect-visible ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 1)/m_goRoot/m_goSelectedFrame" true
click ScienceWindow Root/Window/m_btnLock
wait-frames 2

# The first node: its price and its description with the value filled in.
click ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 0)"
wait-frames 2
expect-visible ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 1)/m_goRoot/m_goSelectedFrame" false
expect-visible ScienceWindow Root/Window/m_btnBuy true
expect-text ScienceWindow Root/Window/m_btnBuy/m_tmpCost "100"
expect-text ScienceWindow Root/Window/m_tmpDescript "激素调控：我族生命的繁衍冷却时间缩短0.5秒。"
screenshot science-selected.png
click ScienceWindow Root/Window/m_btnBuy
wait-frames 3
expect-visible ScienceWindow Root/Window/m_btnUnLock true
expect-visible ScienceWindow Root/Window/m_btnBuy false
expect-visible ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 0)/m_goRoot/m_goActiveBg" true
expect-visible ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 0)/m_goRoot/m_goUnActiveBg" false
expect-setting Player /Money 50
expect-setting Player /UnlockScience [1]
wait 0.5
screenshot science-line-filling.png
wait 1
screenshot science-bought.png

# Closed and opened again: the purchase still shows.
click ScienceWindow Root/Window/m_btnClose
wait-closed ScienceWindow 2
click StartMenuWindow Root/RightColumn/m_btnScience
wait-window ScienceWindow 5
wait 0.5
expect-visible ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 0)/m_goRoot/m_goActiveBg" true

# Now the second row can be bought, but 200 is more than 50: refused, the offer opens.
click ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 1)"
wait-frames 2
expect-visible ScienceWindow Root/Window/m_btnBuy true
click ScienceWindow Root/Window/m_btnBuy
wait-window TVADWindow 5
expect-setting Player /Money 50
expect-setting Player /UnlockScience [1]
screenshot science-no-money.png
