	%NAME%: %TYPE% is
		%FT%
%IMPL%
		end

