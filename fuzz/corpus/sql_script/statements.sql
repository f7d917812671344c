create table t (a int);
select 1; select 2;

insert into t
values (1);
trailing