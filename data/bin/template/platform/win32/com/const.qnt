	%NAME%: %TYPE% is %VALUE%

