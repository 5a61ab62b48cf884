// A template that does not load.
import Vantrel.Kit

NoSuchControl {}
