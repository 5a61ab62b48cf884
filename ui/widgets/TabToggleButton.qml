import Vantrel.Kit

Tab {}
