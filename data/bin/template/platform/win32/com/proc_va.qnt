	%NAME% is
		%FT%
%IMPL%
		end

