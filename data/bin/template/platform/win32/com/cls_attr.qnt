	%NAME%: %TYPE%
