# options: --account tester
# languages: ChineseSimplified ChineseTraditional English
# The science window and the handbook in each language: every text translated
# and inside its label.
check-texts always
wait-window StartMenuWindow 60
wait 0.5
click StartMenuWindow Root/RightColumn/m_btnScience
wait-window ScienceWindow 5
wait 0.5
expect-texts-fit
screenshot science.png
click ScienceWindow Root/Window/m_btnClose
wait-closed ScienceWindow 5
wait 0.3
click StartMenuWindow Root/RightColumn/m_btnHandbook
wait-window HandBookWindow 5
wait 0.5
expect-texts-fit
screenshot handbook.png
quit
