# The loading curtain stays at least 1.5 s, however fast the level loads, and
# leaves one second after its exit starts.
# options: --account tester --level 1001
wait-window LoadingWindow 60
wait 0.2
screenshot curtain.png
wait 1.1
expect-window LoadingWindow open
wait-closed LoadingWindow 5
screenshot after-curtain.png
