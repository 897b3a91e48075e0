# options: --account tester --dev
# languages: ChineseSimplified ChineseTraditional English
# The home windows in each language: every visible text has its translation and
# fits its label, on the start menu, the settings popup, the free-crystals
# window, every handbook page with an entry chosen, and the science tree with a
# node chosen and its tips.
check-texts always
wait-window StartMenuWindow 60
wait 1
screenshot start.png
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
wait 0.5
screenshot settings.png
click GameSettingPopup Root/Popup/m_btnClose
wait-closed GameSettingPopup 3
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
wait 0.5
screenshot free-crystals.png
click TVADWindow Root/Mask/m_btnAnyClose
wait-closed TVADWindow 2
wait 0.5

# Every handbook page, an entry of each chosen so its description shows.
click StartMenuWindow Root/RightColumn/m_btnHandbook
wait-window HandBookWindow 5
wait 0.5
click HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(1)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(1)"
wait 0.3
screenshot handbook-skins.png
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(2)"
wait 0.3
click HandBookWindow "Root/Window/m_tfChildPageRoot/OperateChildPage(2)/m_itemOperateGridView/Viewport/Content/m_itemOperateTerm(0)"
wait 0.3
screenshot handbook-ships.png
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(3)"
wait 0.3
click HandBookWindow "Root/Window/m_tfChildPageRoot/ShowChildPage(3)/m_itemShowGridView/Viewport/Content/m_itemShowTerm(0)"
wait 0.3
screenshot handbook-races.png
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(4)"
wait 0.3
click HandBookWindow "Root/Window/m_tfChildPageRoot/ShowChildPage(4)/m_itemShowGridView/Viewport/Content/m_itemShowTerm(0)"
wait 0.3
screenshot handbook-planets.png
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(5)"
wait 0.3
screenshot handbook-enemies.png
click HandBookWindow Root/Window/m_btnClose
wait-closed HandBookWindow 3

# The science tree: a node chosen shows its description with its values; buying
# without crystals and a locked node show their tips.
click StartMenuWindow Root/RightColumn/m_btnScience
wait-window ScienceWindow 5
wait 0.5
click ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 0)"
wait 0.3
screenshot science.png
click ScienceWindow Root/Window/m_btnBuy
wait 0.2
screenshot science-tip.png
wait-window TVADWindow 5
click TVADWindow Root/Mask/m_btnAnyClose
wait-closed TVADWindow 2
click ScienceWindow "Root/Window/SkillTreeView/Viewport/m_tfContent/m_itemSkillTree(0, 1)"
wait 0.3
click ScienceWindow Root/Window/m_btnClose
wait-closed ScienceWindow 3
