# options: --account tester --level 1004 --seed 3
# A level started from the command line, and the road of one launch: a crew is
# dragged out of the home planet (planet 0) without moving the camera, a ship is
# aimed at the neutral planet 3 and flies there, lands, and the planet becomes the
# player's. Then pause and resume through the HUD buttons and the option popup,
# and home to the start menu.
wait-window BattleWindow 20
wait 3
expect-text BattleWindow Root/Top/m_tmpLevelInfo "翡翠之潮"
expect-text BattleWindow Root/Bottom/Main/Planets/m_tmpPlanetsNum "1"
expect-visible BattleWindow Root/Top/m_btnPause true
expect-visible BattleWindow Root/Top/m_btnResume false
expect-visible BattleWindow Root/m_tfEnemyRaceRoot true
expect-planet-owner 0 player
expect-planet-owner 3 none
screenshot battle_hud.png

# Crew: 232 screen pixels (116 of the 540-pixel reference at this density) from
# the centre of the home planet (16 beings) chooses 8, at any zoom (7.25 units at
# the start zoom in this 1080x1920 window); the floating number gives the share.
camera-zoom 30
expect-crew-range 0
press-planet 0
move 0 -26.75
wait-frames 3
expect-text BattleWindow Root/m_textCrewNum "8 · 50%"
screenshot battle_crew.png
release 0 -26.75
wait-frames 3
expect-text BattleWindow Root/m_textCrewNum ""
expect-aimed-crew 8

# Aim at planet 3 (the preview says it lands there) and let go: the ship is on
# its way, the planet still neutral.
press-planet 3
wait-frames 2
expect-aim-target 3
# Out a little to see the whole path and the ringed target.
camera-zoom 45
screenshot battle_aim.png
camera-zoom 30
release 18 -12
wait 0.6
expect-planet-owner 3 none
screenshot battle_flight.png
wait 8
expect-planet-owner 3 player
expect-planet-owner 0 player
expect-text BattleWindow Root/Bottom/Main/Planets/m_tmpPlanetsNum "2"
# Pan toward the new planet to see its flag.
drag 4 -44 -5 -55 1
wait 1
screenshot battle_landed.png

# Held, "Speed up" looks lit and says how fast; let go, it is as before.
expect-text BattleWindow Root/Bottom/m_btnSpeed/Text "加速"
hold BattleWindow Root/Bottom/m_btnSpeed
wait-frames 2
expect-text BattleWindow Root/Bottom/m_btnSpeed/Text "加速中 ×4"
screenshot battle_speed_held.png
let-go BattleWindow Root/Bottom/m_btnSpeed
wait-frames 2
expect-text BattleWindow Root/Bottom/m_btnSpeed/Text "加速"

# A crew loaded, then called off with Esc: the crew stays, no popup opens.
drag-planet 0 0 3.5 0.3
wait-frames 3
expect-aim-target 6
key Escape
wait-frames 3
expect-log "取消出兵"
expect-window BattleOptionPopup closed

# Pause and resume with the HUD buttons: a paused battle is dimmed and says so.
click BattleWindow Root/Top/m_btnPause
wait-frames 3
expect-visible BattleWindow Root/Top/m_btnPause false
expect-visible BattleWindow Root/Top/m_btnResume true
expect-visible BattleWindow Root/m_goPaused true
expect-text BattleWindow Root/m_goPaused/m_textPaused "已暂停"
screenshot battle_paused.png
click BattleWindow Root/Top/m_btnResume
wait-frames 3
expect-visible BattleWindow Root/Top/m_btnPause true
expect-visible BattleWindow Root/m_goPaused false

# Esc opens the option popup (a pause) and closes it again.
key Escape
wait-window BattleOptionPopup 5
wait-frames 3
# One paused indication: the popup says it, the label does not.
expect-visible BattleWindow Root/m_goPaused false
expect-visible BattleWindow Root/Top/m_btnPause false
screenshot battle_option_esc.png
key Escape
wait-closed BattleOptionPopup 5
wait-frames 3
expect-visible BattleWindow Root/m_goPaused false

# The option popup pauses; its close button resumes, its home button leaves.
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
expect-log "关卡暂停"
screenshot battle_option.png
click BattleOptionPopup Root/Popup/m_btnClose
wait-closed BattleOptionPopup 5
expect-window BattleWindow open
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-closed BattleWindow 10
wait-window StartMenuWindow 20
quit
