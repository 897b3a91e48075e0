# options: --account buzz --level 1004
# A launch, then the home planet lost (its whole crew flies off): the browser test
# counts the page's vibrations (with the settings' vibration on, and again with it off).
wait-window BattleWindow 300
wait-closed LoadingWindow 60
wait-log "开场镜头到位" 30
wait-log "page: ready" 120
drag-crew 0 half 0.4
wait-frames 3
expect-aimed-crew half
tap-planet 3
expect-aim-target 3
wait 1
expect-planet-owner 0 player
drag-crew 0 all 0.4
wait-frames 3
expect-aimed-crew all
tap-planet 3
wait 1
expect-planet-owner 0 none
wait 0.5
quit
