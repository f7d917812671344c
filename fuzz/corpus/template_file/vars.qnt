class %PROJECT% %%
%$HOME% %EMPTY%%GONE%
