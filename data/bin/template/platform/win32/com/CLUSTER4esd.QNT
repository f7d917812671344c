	%NAME%: "%PATH%";
