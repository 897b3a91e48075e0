# options: --account tester --level 1004 --seed 3
# A newcomer's crews and taps: the drag gives a finger the range it needs (one being
# to all over at least 150 reference pixels, the whole planet only past the "all"
# mark), a drag let go inside its first step says why nothing loaded, and a tap on a
# planet aims at it, shows the path a moment, and lands there.
wait-window BattleWindow 20
wait-log "开场镜头到位" 10
wait 1
expect-crew-range 0
drag-crew 0 1 0.4
wait-frames 3
expect-aimed-crew 1
key Escape
wait-frames 3
expect-log "取消出兵"
# A tap on the home planet is a drag let go at once: nothing loads, and the planet
# says how it is done.
tap-planet 0
wait-frames 2
expect-log "向外拖远一些来装载船员"
screenshot crew_refused.png
drag-crew 0 half 0.4
wait-frames 3
expect-aimed-crew half
tap-planet 3
expect-aim-target 3
wait-frames 6
screenshot tap_path.png
wait 8
expect-planet-owner 3 player
expect-planet-owner 0 player
quit
