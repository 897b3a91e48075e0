# options: --level 1004 --account tester
# A battle left to the test's real touches (pinch, pan, a launch): the script waits
# until the test reports them done, then checks the battle still runs.
wait-window BattleWindow 60
wait 1
wait-log "web-test: touches done" 120
expect-window BattleWindow open
quit
