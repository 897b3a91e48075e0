# Run once per shipped level (tests/integration/CMakeLists.txt adds --level ID):
# once the opening sweep has ended, the home planet and its two nearest planets
# are fully on screen and clear of every HUD element.
wait-window BattleWindow 60
wait-log "开场镜头到位" 10
wait-frames 2
expect-opening-view
screenshot opening.png
quit
