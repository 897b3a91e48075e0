# options: --account tester --level 1004 --seed 5
# Pause as a set of reasons: the options popup and the top bar's pause each hold the
# battle, in either order the battle stays still until the last one goes, the top bar
# shows the one state, and only one paused indication shows at a time.
wait-window BattleWindow 20
wait 4
# Launch a crew so that a ship is in flight while paused.
drag-crew 0 half 0.6
wait-frames 3
tap-planet 2
expect-aim-target 2
wait 0.8

# The options popup (Esc) holds everything: beings, the ship, births, timers.
key Escape
wait-window BattleOptionPopup 5
wait-frames 2
expect-visible BattleWindow Root/m_goPaused false
# Under the popup the top bar offers neither pause nor resume.
expect-visible BattleWindow Root/Top/m_btnPause false
expect-visible BattleWindow Root/Top/m_btnResume false
expect-battle-still 9
key Escape
wait-closed BattleOptionPopup 5
wait-frames 2
expect-visible BattleWindow Root/Top/m_btnPause true
# The top bar's pause, then the popup over it: closing the popup leaves the top
# bar's pause holding.
click BattleWindow Root/Top/m_btnPause
wait-frames 2
expect-battle-still 3
expect-visible BattleWindow Root/Top/m_btnResume true
expect-visible BattleWindow Root/Top/m_btnPause false
expect-visible BattleWindow Root/m_goPaused true
screenshot paused_by_top_bar.png

key Escape
wait-window BattleOptionPopup 5
wait-frames 2
expect-visible BattleWindow Root/m_goPaused false
expect-battle-still 2
click BattleOptionPopup Root/Popup/m_btnClose
wait-closed BattleOptionPopup 5
wait-frames 2
expect-battle-still 2
click BattleWindow Root/Top/m_btnResume
wait-frames 2
expect-visible BattleWindow Root/Top/m_btnPause true
expect-visible BattleWindow Root/Top/m_btnResume false
expect-visible BattleWindow Root/m_goPaused false
# Running again.
expect-battle-moves 0.5
quit
