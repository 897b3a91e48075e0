# args: --level 1004 --seed 3
# A level started from the command line: the HUD, one launch that takes a
# neutral planet, pause and resume through the HUD buttons and the option popup.
wait-window BattleWindow 20
wait 3
expect-text BattleWindow Root/Top/m_tmpLevelInfo "翡翠之潮"
expect-text BattleWindow Root/Bottom/Main/Planets/m_tmpPlanetsNum "1"
expect-visible BattleWindow Root/Top/m_btnPause true
expect-visible BattleWindow Root/Top/m_btnResume false
expect-visible BattleWindow Root/m_tfEnemyRaceRoot true
screenshot battle_hud.png

# Drag a crew out of the home planet, then aim at planet 2 and let go.
drag-planet 0 8 0 0.6
wait-frames 3
tap-planet 2
wait 10
expect-planet-owner 2 player

# Pause and resume with the HUD buttons.
click BattleWindow Root/Top/m_btnPause
wait-frames 3
expect-visible BattleWindow Root/Top/m_btnPause false
expect-visible BattleWindow Root/Top/m_btnResume true
click BattleWindow Root/Top/m_btnResume
wait-frames 3
expect-visible BattleWindow Root/Top/m_btnPause true

# The option popup pauses; closing it resumes.
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
expect-log "关卡暂停"
screenshot battle_option.png
click BattleOptionPopup Root/Popup/m_btnClose
wait-closed BattleOptionPopup 5
expect-window BattleWindow open
quit
