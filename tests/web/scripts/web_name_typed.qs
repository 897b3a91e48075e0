# After a reload: the name typed on the phone's keyboard at the sign-in is the profile's.
wait-window StartMenuWindow 60
expect-setting LocalStore.Accounts /Accounts/0/Name "Mia 7"
quit
