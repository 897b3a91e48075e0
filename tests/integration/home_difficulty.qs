# options: --account tester
# languages: ChineseSimplified English
# The difficulty control beside Start: a fresh install plays Normal, each tap moves
# to the next difficulty and saves it at once, and the tutorial a new player starts
# with keeps the plain opponent whatever was chosen.
wait-window StartMenuWindow 60
wait 0.5
expect-text StartMenuWindow Root/m_btnDifficulty/m_tmpDifficulty "难度：普通"
click StartMenuWindow Root/m_btnDifficulty
wait-frames 2
expect-text StartMenuWindow Root/m_btnDifficulty/m_tmpDifficulty "难度：困难"
expect-setting Setting.Difficulty "" 2
expect-texts-fit
screenshot home-difficulty-hard.png
click StartMenuWindow Root/m_btnDifficulty
wait-frames 2
expect-text StartMenuWindow Root/m_btnDifficulty/m_tmpDifficulty "难度：简单"
expect-setting Setting.Difficulty "" 0
click StartMenuWindow Root/m_btnDifficulty
click StartMenuWindow Root/m_btnDifficulty
wait-frames 2
expect-setting Setting.Difficulty "" 2
click StartMenuWindow Root/m_btnStart
wait-window BattleWindow 30
wait 1
expect-text BattleWindow Root/Top/m_tmpDifficulty "难度：普通"
