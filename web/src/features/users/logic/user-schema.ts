// The checks of the user forms. The password is required on creation and
// optional on edit; a typed one needs 8 characters either way.

import { z } from 'zod';
import { emailPattern, invalidEmailMessage } from '@/lib/email';

const required = 'Este campo es requerido';
const shortPassword = 'La contraseña debe tener al menos 8 caracteres';

const common = {
  name: z.string().trim().min(1, required),
  lastName: z.string().trim().min(1, required),
  email: z.string().trim().min(1, required).regex(emailPattern, invalidEmailMessage),
  baseSalary: z.string(),
  commission: z.string(),
  isReservable: z.boolean(),
  serviceCommission: z.string(),
  customAtribute: z.record(z.string(), z.string()),
};

export const addUserSchema = z.object({ ...common, password: z.string().min(1, required).min(8, shortPassword) });

export const editUserSchema = z.object({ ...common, password: z.string().refine((text) => text === '' || text.length >= 8, shortPassword) });
