// A weekly opening slot of a reservable item or service, as the back office answers it.
import { z } from 'zod';

export const availabilitySlotSchema = z
  .object({
    id: z.string(),
    dayOfWeek: z.number().int().min(0).max(6),
    startTime: z.string(),
    endTime: z.string(),
    isEnabled: z.boolean(),
    maxConcurrent: z.number().nullish(),
    effectiveFrom: z.string().nullish(),
    effectiveTo: z.string().nullish(),
    serviceId: z.string().nullish(),
    reservableItemId: z.string().nullish(),
  })
  .catchall(z.unknown());

export type AvailabilitySlot = z.infer<typeof availabilitySlotSchema>;
