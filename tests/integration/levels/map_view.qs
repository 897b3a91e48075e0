# Run per shipped level and window size (tests/integration/CMakeLists.txt adds
# --level ID --window WxH): every planet can be panned fully clear of the HUD
# within the camera's bounds, and at the widest zoom the whole map fits clear of it.
wait-window BattleWindow 60
wait-log "开场镜头到位" 10
wait-frames 2
expect-map-reachable
quit
